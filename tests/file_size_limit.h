// A limit on the size of the files this process writes, as `ulimit -f` sets it,
// with SIGXFSZ ignored so that a write past it fails instead of ending the test;
// both are undone when it goes.
#pragma once

#include <signal.h>
#include <sys/resource.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &old_);
        getrlimit(RLIMIT_FSIZE, &keep_);
        rlimit small = keep_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &keep_);
        sigaction(SIGXFSZ, &old_, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct sigaction old_ {};
    rlimit keep_{};
};
