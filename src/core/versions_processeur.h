#pragma once
// Two builds of a procedure that rounds down at every step: one for the
// processors that have SSE4.1, whose rounding instruction makes a floor one
// step instead of a dozen, and the plain one; the loader picks the one the
// processor runs. Both give the same results (no fused operations are
// allowed). Left out under the sanitizers and with other compilers.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__) && \
    defined(__linux__)
#define VERSIONS_PROCESSEUR __attribute__((target_clones("sse4.1", "default")))
#else
#define VERSIONS_PROCESSEUR
#endif
