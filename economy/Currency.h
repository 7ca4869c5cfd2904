#pragma once

// The player's two currencies, kept in the player record.
enum class Currency { Coin, Gem };
