#pragma once
// Everything is built with hidden visibility; what a library offers to others is marked.
#define QEL_EXPORT __attribute__((visibility("default")))
#define QEL_HIDDEN __attribute__((visibility("hidden")))
