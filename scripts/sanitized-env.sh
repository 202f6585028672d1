# Sourced: the sanitizers' settings for a run in build-asan/ or build-fuzz/. Every report ends the
# process with a failure; leaks are not reported (Qt's plugins and caches live until exit).
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=0:detect_stack_use_after_return=0:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
