// Counts the user-space instructions that a piece of work executes. The
// processor's counter is read where the kernel offers it (perf_event_open);
// where it does not, as in many virtual machines, a child process does the
// work while this one single-steps it (ptrace), which is slow but exact.
// Both ways count what the work costs beyond an empty piece of work, so that
// the counting's own instructions fall out.
#pragma once

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <optional>

namespace korvo::bench {

// How the instructions were counted, for the report.
enum class Counting { None, Counter, SingleStep };

inline const char *nameOf(Counting counting)
{
    switch (counting) {
    case Counting::None:
        return "not counted";
    case Counting::Counter:
        return "the processor's counter";
    case Counting::SingleStep:
        return "single-stepping";
    }
    return "";
}

class InstructionCounter {
public:
    // Opens the processor's counter of this thread's user-space instructions,
    // else checks that a child can be single-stepped.
    InstructionCounter()
    {
        perf_event_attr attr{};
        attr.size = sizeof attr;
        attr.type = PERF_TYPE_HARDWARE;
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.disabled = 1;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        fd_ = int(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
        if (fd_ >= 0) {
            counting_ = Counting::Counter;
            return;
        }
        counting_ = Counting::SingleStep;
        if (!stepped([] {}))
            counting_ = Counting::None;
    }
    ~InstructionCounter()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    InstructionCounter(const InstructionCounter &) = delete;
    InstructionCounter &operator=(const InstructionCounter &) = delete;

    Counting counting() const { return counting_; }

    // The instructions that `work` executes, beyond those of an empty call;
    // nothing when they cannot be counted.
    template <class Work> std::optional<std::int64_t> count(Work &&work)
    {
        const auto empty = measure([] {});
        const auto full = measure(work);
        if (!empty || !full)
            return std::nullopt;
        return *full - *empty;
    }

private:
    template <class Work> std::optional<std::int64_t> measure(Work &&work)
    {
        return counting_ == Counting::Counter      ? counted(work)
               : counting_ == Counting::SingleStep ? stepped(work)
                                                   : std::nullopt;
    }

    template <class Work> std::optional<std::int64_t> counted(Work &&work)
    {
        ioctl(fd_, PERF_EVENT_IOC_RESET, 0);
        ioctl(fd_, PERF_EVENT_IOC_ENABLE, 0);
        work();
        ioctl(fd_, PERF_EVENT_IOC_DISABLE, 0);
        std::int64_t n = 0;
        if (read(fd_, &n, sizeof n) != ssize_t(sizeof n))
            return std::nullopt;
        return n;
    }

    // A child stops itself before and after the work; every step between
    // the two stops is one instruction.
    template <class Work> static std::optional<std::int64_t> stepped(Work &&work)
    {
        const pid_t child = fork();
        if (child < 0)
            return std::nullopt;
        if (child == 0) {
            if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
                _exit(1);
            raise(SIGSTOP);
            work();
            raise(SIGSTOP);
            _exit(0);
        }
        std::int64_t steps = 0;
        int status = 0;
        bool started = false;
        bool ended = false;
        bool reaped = false;
        while (!ended) {
            if (waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) {
                reaped = true;
                break;
            }
            if (WSTOPSIG(status) == SIGSTOP) {
                ended = started;
                started = true;
                if (ended)
                    break;
            } else if (WSTOPSIG(status) == SIGTRAP) {
                ++steps;
            } else {
                break;   // a signal of the work's own: nothing counts
            }
            if (ptrace(PTRACE_SINGLESTEP, child, nullptr, nullptr) != 0)
                break;
        }
        if (!reaped) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
        if (!ended)
            return std::nullopt;
        return steps;
    }

    int fd_ = -1;
    Counting counting_ = Counting::None;
};

}   // namespace korvo::bench
