// Built into each program under the sanitizers; what ASAN_OPTIONS says still goes over it.
//
// To find the blocks that hold the thread-local variables of a library loaded at run time, the runtime watches
// `__tls_get_addr`. When a block begins 16 bytes into a page, it takes the 16 bytes before it for a header that this C
// library no longer writes: they are the heap's own bookkeeping, so now and then the leak check at the exit scans from
// a nonsense address and dies. Without the watch, those blocks are found from the thread's table of them, as any other
// memory that is pointed to.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
