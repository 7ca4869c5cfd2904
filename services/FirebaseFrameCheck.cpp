/*
 * Passes each frame update on to FirebaseManager while an instance exists.
 */
#include "services/FirebaseFrameCheck.h"

#include "services/FirebaseManager.h"

void FirebaseFrameCheck::Update(float) {
    if (FirebaseManager::Instance) FirebaseManager::Instance->FrameCheck();
}
