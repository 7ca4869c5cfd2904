#pragma once
#include <string>

// Class-wide values many parts of the game read.
class Constants {
public:
    // The folder category content is unpacked into: the data folder followed
    // by "/categories". Computed from the data folder chosen for this run.
    static std::string CategoryRemoteAssetPath();

    // The latest push-messaging registration token; empty until one arrives.
    static inline std::string TestToken;
};
