#pragma once
// The names a build gives its module (cmake's qel_module): QEL_MODULE_NAME and QEL_MODULE_CLASS.
// One source built under several names uses them wherever a name differs from build to build.
#define QEL_TEXT_(x) #x
#define QEL_TEXT(x) QEL_TEXT_(x)
#ifdef QEL_MODULE_NAME
// The module's library name as a text, for tests and hosts that load it.
#define QEL_MODULE_TEXT QEL_TEXT(QEL_MODULE_NAME)
#endif
