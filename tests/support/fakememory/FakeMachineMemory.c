/* Loaded before the C library into a test run (LD_PRELOAD), it answers sysinfo() as a machine
   of 3 GiB with 1 GiB free would, so that a test run shows that no expected text holds the
   memory of the machine it runs on. */
#include <string.h>
#include <sys/sysinfo.h>

int sysinfo(struct sysinfo* info)
{
    memset(info, 0, sizeof *info);
    info->mem_unit = 1;
    info->totalram = 3UL * 1024 * 1024 * 1024;
    info->freeram = 1UL * 1024 * 1024 * 1024;
    info->totalswap = 512UL * 1024 * 1024;
    info->freeswap = 256UL * 1024 * 1024;
    info->uptime = 1;
    return 0;
}
