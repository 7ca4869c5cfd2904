/*
 * Builds the category folder path on each call, without creating the folder.
 */
#include "foundation/session/Constants.h"

#include "engine/files/DataFolder.h"

std::string Constants::CategoryRemoteAssetPath() {
    return Engine::DataFolder::Path().string() + "/categories";
}
