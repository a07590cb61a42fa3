#pragma once
// Which library a declaration of platform/ lives in. Each stand-in library defines its KZ_BUILD_* macro
// while it is compiled; everybody else imports. The sanitizer build links everything into one program
// and defines KZ_STATIC_LINK.

#if defined(KZ_STATIC_LINK) || !defined(_WIN32)
#define KZ_IMPORT_EXPORT_NONE
#endif

#ifdef KZ_IMPORT_EXPORT_NONE
#define KZ_EXPORT
#define KZ_IMPORT
#else
#define KZ_EXPORT __declspec(dllexport)
#define KZ_IMPORT __declspec(dllimport)
#endif

#ifdef KZ_BUILD_WINDOW
#define KZ_WINDOW_API KZ_EXPORT
#else
#define KZ_WINDOW_API KZ_IMPORT
#endif

#ifdef KZ_BUILD_THEME
#define KZ_THEME_API KZ_EXPORT
#else
#define KZ_THEME_API KZ_IMPORT
#endif

#ifdef KZ_BUILD_DATA
#define KZ_DATA_API KZ_EXPORT
#else
#define KZ_DATA_API KZ_IMPORT
#endif

#ifdef KZ_BUILD_DEVICE
#define KZ_DEVICE_API KZ_EXPORT
#else
#define KZ_DEVICE_API KZ_IMPORT
#endif

// Classes of the client's shared headers that every module compiles and exports (record sets,
// observers, provider owners). The module defines KZ_BUILD_MODULE.
#ifdef KZ_BUILD_MODULE
#define KZ_SHARED_API KZ_EXPORT
#else
#define KZ_SHARED_API
#endif
