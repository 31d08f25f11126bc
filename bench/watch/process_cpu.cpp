// process_cpu: the CPU time each given process has used so far, every
// thread counted, ended ones too, in nanoseconds (the kernel's per-process
// clock, not /proc's ticks of 10 ms).
// Usage: process_cpu <pid>...   prints one number a line; -1 for a process
// that cannot be read.
#include <time.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    clockid_t clock = 0;
    timespec t{};
    const auto pid = static_cast<pid_t>(std::atol(argv[i]));
    if (clock_getcpuclockid(pid, &clock) == 0 && clock_gettime(clock, &t) == 0)
      std::printf("%lld\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
    else
      std::printf("-1\n");
  }
  return 0;
}
