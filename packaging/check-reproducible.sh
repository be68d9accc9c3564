#!/usr/bin/env bash
# Checks that the packages are reproducible, with Debian's reprotest: it
# builds the last commit twice (packaging/build-packages.sh: configure, build and
# cpack; the package workflows run the tests), the second time varying what a
# distribution's builder varies, and diffoscope says what differs. Varied:
# build path, environment, umask (0022, 0002), time zone, locale, HOME, PATH,
# number of CPUs, ASLR, kernel personality (setarch), host and domain name,
# the clock (faketime), file ordering (disorderfs) and user and group. Where
# one cannot be varied here, it says why; where the second user may not mount
# FUSE file systems, one experiment varies the file ordering and another the
# user. A last build, under umask 077, which reprotest cannot set, must give
# the same bytes; its packages are kept in build/packages/ of the checkout,
# which .ci/run compares with those built in a folder whose path holds a space.
#
# usage: packaging/check-reproducible.sh [PRESET...]
#   (default: package package-static package-windows)
# The user and group to build as the second time: REPROTEST_USER (default
# reprotest-build, its own group); as root, with sudo, where that user exists.
set -euo pipefail
(($#)) || set -- package package-static package-windows
repo=$(git rev-parse --show-toplevel)
user=${REPROTEST_USER:-reprotest-build}
# The second build's locale, the first installed of these: et_EE sorts
# letters unlike English ("z" between "s" and "t").
locales=(et_EE.UTF-8 fr_FR.UTF-8)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

say() { echo "reproducible: $*"; }
not_varied() { echo "reproducible: not varied: $1: $2"; }

# What a release tarball holds, and the time stamp a builder would give it.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$repo" log -1 --format=%ct)}
mkdir "$work/src"
git -C "$repo" archive HEAD | tar -x -C "$work/src"

vary=(+all)
machine=$(uname -m)
if ! setarch "$machine" --uname-2.6 true 2>/dev/null; then
    vary+=(-kernel)
    not_varied kernel "setarch cannot change the kernel personality here"
fi
if ! setarch "$machine" -R true 2>/dev/null; then
    vary+=(-aslr)
    not_varied aslr "setarch -R cannot turn address space randomisation off here"
fi
# reprotest pins the second build to CPUs 0 to N-1, N those this process may
# use: elsewhere than on exactly those (taskset -c 10,11, a cpuset), that
# would run it on CPUs the caller did not give.
cpus=$(nproc)
allowed=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status)
if ((cpus < 2)); then
    not_varied num_cpus "this machine has one CPU"
elif [ "$allowed" != "0-$((cpus - 1))" ]; then
    vary+=(-num_cpus)
    not_varied num_cpus "this process may use CPUs $allowed, and reprotest would pin the build to CPUs 0-$((cpus - 1))"
fi
locale=
for candidate in "${locales[@]}"; do
    # locale -a writes "et_EE.utf8".
    if locale -a 2>/dev/null | grep -ix "${candidate%.*}\.utf-\?8" >/dev/null; then
        locale=$candidate
        break
    fi
done
if [ -n "$locale" ]; then
    vary+=("locales.locale+=$locale")
else
    vary+=(-locales)
    not_varied locales "none of ${locales[*]} is installed (localedef -i et_EE -f UTF-8 et_EE.UTF-8)"
fi

# Mounts disorderfs on a scratch folder, as the given sudo prefix (if any),
# in the temporary folder, where reprotest builds too.
fuse_works() {
    local dir status=0
    dir=$(mktemp -d)
    mkdir "$dir/a" "$dir/b"
    if (($#)); then chown -R "$user:$user" "$dir"; fi
    if "$@" disorderfs -q --shuffle-dirents=yes "$dir/a" "$dir/b" 2>/dev/null; then
        # A user's unmount fails where there is no /etc/mtab (a bare
        # chroot), and reprotest's would too: then FUSE does not work for
        # that user, and root's umount, which needs none, clears the mount.
        if ! "$@" fusermount -u "$dir/b" 2>/dev/null; then
            status=1
            umount "$dir/b" 2>/dev/null
        fi
    else
        status=1
    fi
    rm -rf "$dir"
    return "$status"
}
fileordering=yes
if ! command -v disorderfs >/dev/null; then
    fileordering=no
    not_varied fileordering "disorderfs is not installed (Debian: apt-get install disorderfs)"
elif ! fuse_works; then
    fileordering=no
    not_varied fileordering "FUSE file systems cannot be mounted here"
fi
[ "$fileordering" = yes ] || vary+=(-fileordering)

# reprotest's sudo names the host "localhost", which sudo refuses unless that
# is the machine's name: in a UTS namespace of its own, it is.
wrap=()
user_group=no
if (($(id -u) != 0)); then
    not_varied user_group "only root can build as another user here"
elif ! id "$user" >/dev/null 2>&1; then
    not_varied user_group "no user $user (useradd --system --user-group $user)"
elif ! command -v sudo >/dev/null; then
    not_varied user_group "sudo is not installed (Debian: apt-get install sudo)"
else
    user_group=yes
    if ! sudo -h localhost true 2>/dev/null; then
        if unshare --uts true 2>/dev/null; then
            wrap=(unshare --uts sh -c 'hostname localhost && exec "$@"' sh)
        else
            user_group=no
            not_varied user_group "sudo -h localhost fails and no UTS namespace can be made"
        fi
    fi
fi
if [ "$user_group" = yes ]; then
    vary+=(domain_host.use_sudo=1)
fi
# faketime, as each user a build runs as: it makes a semaphore in /dev/shm,
# which that user may not be able to write. Prints why it fails.
faketime_fails() {
    local output
    if output=$("$@" faketime +1days true 2>&1 </dev/null); then
        return 1
    fi
    echo "${output%%$'\n'*}"
}
if ! command -v faketime >/dev/null; then
    vary+=(-time)
    not_varied time "faketime is not installed (Debian: apt-get install faketime)"
elif why=$(faketime_fails); then
    vary+=(-time)
    not_varied time "faketime fails here: $why"
elif [ "$user_group" = yes ] && why=$(faketime_fails sudo -u "$user" -g "$user"); then
    vary+=(-time)
    case $why in
    *sem_open* | *shm_open*) why="$why: $user may not write /dev/shm" ;;
    esac
    not_varied time "faketime fails as $user: $why"
else
    # A fixed shift, for the same run every time; the clock keeps running.
    vary+=("time.faketimes+=+400days+7hours")
fi

# Without root, reprotest makes the UTS namespace in a user namespace.
if (($(id -u) == 0)); then uts=(unshare --uts); else uts=(unshare -r --uts); fi
if ! "${wrap[@]}" "${uts[@]}" true 2>/dev/null; then
    vary+=(-domain_host)
    not_varied domain_host "no UTS namespace can be made here"
fi

# disorderfs runs as the second user; where that user may not open
# /dev/fuse, that user and file ordering are varied in two experiments.
extra=()
if [ "$user_group" = no ]; then
    vary+=(-user_group)
elif [ "$fileordering" = no ] || fuse_works sudo -u "$user" -g "$user"; then
    vary+=("user_group.available+=$user:$user")
else
    vary+=(-user_group)
    extra=("--extra-build=-fileordering,user_group.available+=$user:$user")
    say "$user cannot mount and unmount FUSE file systems: one experiment varies the file ordering, another the user"
fi

variations=$(
    IFS=,
    echo "${vary[*]}"
)
say "source: $(git -C "$repo" rev-parse --short HEAD), SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH"
say "reprotest --variations=$variations ${extra[*]}"
status=0
"${wrap[@]}" reprotest --verbosity=1 --store-dir="$work/store" --variations="$variations" \
    "${extra[@]}" --source-root="$work/src" "packaging/build-packages.sh $*" 'build/packages/*' ||
    status=$?
if ((status != 0)); then
    say "reprotest found differences (diffoscope's report above) or a build failed" >&2
    exit "$status"
fi

# The last build: umask 077, otherwise this machine as it is.
say "the build under umask 077"
mkdir "$work/umask077"
git -C "$repo" archive HEAD | tar -x -C "$work/umask077"
(cd "$work/umask077" && umask 077 && packaging/build-packages.sh "$@")
control=$work/store/control/source-root/build/packages
for package in "$work/umask077/build/packages"/*; do
    name=${package##*/}
    if ! cmp -s "$package" "$control/$name"; then
        say "$name under umask 077 differs from reprotest's control build:" >&2
        diffoscope "$control/$name" "$package" >&2 || true
        status=1
    fi
done
((status == 0)) || exit "$status"

# Readable by all, for lintian, which is best not run as root.
rm -rf "$repo/build/packages"
mkdir -p "$repo/build/packages"
install -m 0644 "$work/umask077/build/packages"/* "$repo/build/packages/"
say "the same under umask 077; the packages are in $repo/build/packages:"
(cd "$repo/build/packages" && sha256sum -- *)
