// A FUSE file system on which every close fails with EDQUOT, as on a file
// system that reports a full quota only when the file is closed (NFS does
// so). Its writes are taken, or with --fail-writes fail with EFBIG, as at a
// file size limit: then the write's error, not the close's, is the one the
// program must report. The program's close check is tested on it.
// With --capacity=K it is instead a full disk with K bytes free: the writes
// take K bytes in all, the one that crosses K is short, every later one
// fails with ENOSPC, and the close succeeds.
//
// usage: fail_at_close_fs [--fail-writes | --capacity=K] MOUNTPOINT
//        (stays in the foreground until unmounted)

#define FUSE_USE_VERSION 31
#include <fuse.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace {

// The root folder and, whatever its name, one empty file in it for each name.
int get_attributes(char const* path, struct stat* attributes, fuse_file_info* /*file*/) {
    std::memset(attributes, 0, sizeof *attributes);
    if (std::strcmp(path, "/") == 0) {
        attributes->st_mode = S_IFDIR | 0755;
        attributes->st_nlink = 2;
    } else {
        attributes->st_mode = S_IFREG | 0644;
        attributes->st_nlink = 1;
    }
    return 0;
}

int create(char const* /*path*/, mode_t /*mode*/, fuse_file_info* /*file*/) { return 0; }
int open(char const* /*path*/, fuse_file_info* /*file*/) { return 0; }
int truncate(char const* /*path*/, off_t /*size*/, fuse_file_info* /*file*/) { return 0; }

struct Behaviour {
    int write_errno = 0; // what every write fails with, or 0 where writes are taken
    long capacity = -1;  // the bytes the writes may take in all, or -1 for no limit
    long written = 0;    // the bytes taken so far
    int flush_errno = EDQUOT;
};

Behaviour& behaviour() { return *static_cast<Behaviour*>(fuse_get_context()->private_data); }

int write(char const* /*path*/, char const* /*data*/, std::size_t size, off_t /*offset*/,
          fuse_file_info* /*file*/) {
    Behaviour& fs = behaviour();
    if (fs.write_errno != 0) {
        return -fs.write_errno;
    }
    auto taken = static_cast<long>(size);
    if (fs.capacity >= 0) {
        if (fs.written >= fs.capacity) {
            return -ENOSPC;
        }
        taken = std::min(taken, fs.capacity - fs.written);
    }
    fs.written += taken;
    return static_cast<int>(taken);
}

// close(2) of a file on FUSE ends in its flush, and returns its error.
int flush(char const* /*path*/, fuse_file_info* /*file*/) { return -behaviour().flush_errno; }

} // namespace

int main(int argc, char* argv[]) {
    Behaviour fs;
    char const capacity_option[] = "--capacity=";
    if (argc == 3 && std::strcmp(argv[1], "--fail-writes") == 0) {
        fs.write_errno = EFBIG;
    } else if (argc == 3 &&
               std::strncmp(argv[1], capacity_option, sizeof capacity_option - 1) == 0) {
        fs.capacity = std::strtol(argv[1] + sizeof capacity_option - 1, nullptr, 10);
        fs.flush_errno = 0;
    } else if (argc != 2) {
        return 2;
    }
    fuse_operations operations{};
    operations.getattr = get_attributes;
    operations.create = create;
    operations.open = open;
    operations.truncate = truncate;
    operations.write = write;
    operations.flush = flush;
    char foreground[] = "-f";
    char single_threaded[] = "-s";
    char* fuse_argv[] = {argv[0], foreground, single_threaded, argv[argc - 1], nullptr};
    return fuse_main(4, fuse_argv, &operations, &fs);
}
