// The precompiled test headers are built as part of this otherwise empty object library, which
// every test program reuses them from.
