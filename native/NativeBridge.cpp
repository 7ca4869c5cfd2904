/*
 * Holds a single implementation, picked at compile time and created on the first request.
 * Replacing it destroys the old one, so references handed out earlier must not be used afterwards.
 */
#include "native/NativeBridge.h"

#if defined(__ANDROID__)
#include "native/AndroidNative.h"
#elif defined(__linux__)
#include "native/LinuxNative.h"
#else
#include "native/IOSNative.h"
#endif

std::unique_ptr<INativeMethods> NativeBridge::_instance;

INativeMethods& NativeBridge::Methods() {
    // Android compilers define __linux__ as well, so the Android branch has to be tested first.
    if (!_instance) {
#if defined(__ANDROID__)
        _instance = std::make_unique<AndroidNative>();
#elif defined(__linux__)
        _instance = std::make_unique<LinuxNative>();
#else
        _instance = std::make_unique<IOSNative>();
#endif
    }
    return *_instance;
}

void NativeBridge::Replace(std::unique_ptr<INativeMethods> methods) { _instance = std::move(methods); }
