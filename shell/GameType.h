#pragma once

// Whether the level being played belongs to normal category play or to the
// timed weekend event.
enum class GameType { DEFAULT = 0, EVENT = 1 };
