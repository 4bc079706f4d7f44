#include "submissions/fence_seccomp.h"

#if defined(PHANOI_SECCOMP)
#include <cerrno>
#include <initializer_list>
#include <sched.h>
#include <seccomp.h>
#endif

namespace sandbox::seccomp {

#if defined(PHANOI_SECCOMP)

bool isBuiltIn()
{
    return true;
}

bool refuseSharedState()
{
    scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
    if (!filter)
        return false;
    // Refused as if forbidden, so a program that tries one goes on.
    const int refused[] = {SCMP_SYS(add_key), SCMP_SYS(keyctl), SCMP_SYS(request_key),
            SCMP_SYS(ptrace), SCMP_SYS(process_vm_readv), SCMP_SYS(process_vm_writev),
            SCMP_SYS(kcmp), SCMP_SYS(bpf), SCMP_SYS(perf_event_open), SCMP_SYS(userfaultfd),
            SCMP_SYS(unshare), SCMP_SYS(setns), SCMP_SYS(mount), SCMP_SYS(umount2),
            SCMP_SYS(pivot_root), SCMP_SYS(open_by_handle_at), SCMP_SYS(name_to_handle_at),
            SCMP_SYS(kexec_load), SCMP_SYS(kexec_file_load), SCMP_SYS(init_module),
            SCMP_SYS(finit_module), SCMP_SYS(delete_module), SCMP_SYS(reboot), SCMP_SYS(swapon),
            SCMP_SYS(swapoff), SCMP_SYS(acct), SCMP_SYS(quotactl), SCMP_SYS(syslog),
            SCMP_SYS(lookup_dcookie),
            // The kernel's asynchronous rings, which bypass what a filter sees of each call, as
            // Docker's filter refuses them; and secret memory, which no process may look into.
            SCMP_SYS(io_uring_setup), SCMP_SYS(io_uring_enter), SCMP_SYS(io_uring_register),
            SCMP_SYS(memfd_secret)};
    bool loaded = true;
    for (const int call : refused)
        loaded = seccomp_rule_add(filter, SCMP_ACT_ERRNO(EPERM), call, 0) == 0 && loaded;
    // A new namespace through clone as well; clone3 passes its flags in memory, which a filter
    // cannot read: it is said to be missing, and the C library falls back to clone.
    for (const scmp_datum_t space : {CLONE_NEWNS, CLONE_NEWCGROUP, CLONE_NEWUTS, CLONE_NEWIPC,
                 CLONE_NEWUSER, CLONE_NEWPID, CLONE_NEWNET}) {
        // The first argument, the flags, holds the namespace's.
        const scmp_arg_cmp flags {0, SCMP_CMP_MASKED_EQ, space, space};
        loaded = seccomp_rule_add(filter, SCMP_ACT_ERRNO(EPERM), SCMP_SYS(clone), 1, flags) == 0
                && loaded;
    }
    loaded = seccomp_rule_add(filter, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(clone3), 0) == 0 && loaded;
    loaded = loaded && seccomp_load(filter) == 0;
    seccomp_release(filter);
    return loaded;
}

#else

bool isBuiltIn()
{
    return false;
}

bool refuseSharedState()
{
    return true;
}

#endif

} // namespace sandbox::seccomp
