/*
 * Passes its name and size to QuestionPanel and adds nothing.
 */
#include "play/TextQuestion.h"

TextQuestion::TextQuestion(Engine::Vec2 size) : QuestionPanel("TextQuestion", size) {}
