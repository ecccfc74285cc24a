// A library with no resources of its own that needs one with a table: the loader reaches that
// table through it, but it is not this library's.
#include "qelwin32/resource.h"

extern "C" const QelResource qel_resources[];  // the test type library's

extern "C" QEL_EXPORT const void* TestDependency() { return qel_resources; }
