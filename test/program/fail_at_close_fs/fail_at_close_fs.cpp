// A FUSE file system on which every close fails with EDQUOT, as on a file
// system that reports a full quota only when the file is closed (NFS does
// so). Its writes are taken, or with --fail-writes fail with EFBIG, as at a
// file size limit: then the write's error, not the close's, is the one the
// program must report. The program's close check is tested on it.
//
// usage: fail_at_close_fs [--fail-writes] MOUNTPOINT
//        (stays in the foreground until unmounted)

#define FUSE_USE_VERSION 31
#include <fuse.h>

#include <cerrno>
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

// The errno every write fails with, or 0 where writes are taken.
int write_errno() { return *static_cast<int const*>(fuse_get_context()->private_data); }

int write(char const* /*path*/, char const* /*data*/, std::size_t size, off_t /*offset*/,
          fuse_file_info* /*file*/) {
    if (write_errno() != 0) {
        return -write_errno();
    }
    return static_cast<int>(size);
}

// close(2) of a file on FUSE ends in its flush, and returns its error.
int flush(char const* /*path*/, fuse_file_info* /*file*/) { return -EDQUOT; }

} // namespace

int main(int argc, char* argv[]) {
    int failed_write_errno = 0;
    if (argc == 3 && std::strcmp(argv[1], "--fail-writes") == 0) {
        failed_write_errno = EFBIG;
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
    return fuse_main(4, fuse_argv, &operations, &failed_write_errno);
}
