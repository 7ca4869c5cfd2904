"""Every clip of the game in the order of AudioManager::Names, with the code
that renders it and the peak level it is normalised to.

Effects peak at -3 dBFS. Sounds that repeat for a long time (the timer, the
wheel) sit a little lower, and the music lower still: the game also plays it
at half volume. Every effect, the wheel's loop included, is then levelled by
make_sounds.py when it is far from the common loudness, so for those the
peak here is only a starting point; the music keeps its peak.
"""

from dataclasses import dataclass
from typing import Callable

import effects_play
import effects_rewards
import effects_ui
import music


@dataclass(frozen=True)
class Clip:
    name: str
    render: Callable
    peak_dbfs: float = -3.0
    loops: bool = False      # rendered periodic: no fades at its ends
    stereo: bool = False     # render returns (left, right)
    music: bool = False      # the background music, not an effect


CLIPS = (
    Clip("Answers_Appear", effects_play.answers_appear),
    Clip("Correct_Answer_Selected", effects_play.correct_answer),
    Clip("Incorrcet_Answer_Selected", effects_play.incorrect_answer, -4.0),
    Clip("Half_50_50_Hint_Used", effects_play.half_hint),
    Clip("Reroll_Hint_Used", effects_play.reroll_hint),
    Clip("Solve_Hint_Used", effects_play.solve_hint),
    Clip("Chest_Opened", effects_rewards.chest_opened),
    Clip("Timer_Tick", effects_play.timer_tick, -5.0),
    Clip("Timer_Tock", effects_play.timer_tock, -5.0),
    Clip("Time_Up", effects_play.time_up),
    Clip("Reroll_Categories", effects_ui.reroll_categories),
    Clip("Button_Click", effects_ui.button_click),
    Clip("Dialog_Appear", effects_ui.dialog_appear, -4.0),
    Clip("Dialog_Disappear", effects_ui.dialog_disappear, -5.0),
    Clip("BG_Sound", music.background_music, -4.0, loops=True, stereo=True, music=True),
    Clip("Button_Click1", effects_ui.button_click_on),
    Clip("Button_Click2", effects_ui.button_click_off),
    Clip("Coin_Spent", effects_rewards.coin_spent),
    Clip("Gem_Spent", effects_rewards.gem_spent),
    Clip("Select_Category", effects_ui.select_category),
    Clip("Star_Earn", effects_rewards.star_earn),
    Clip("Fail_Progress", effects_play.fail_progress),
    Clip("Done_Progress", effects_play.done_progress),
    Clip("Level_Complete", effects_play.level_complete),
    Clip("Wheel_Start", effects_rewards.wheel_start),
    Clip("Wheel_Loop", effects_rewards.wheel_loop, -6.0, loops=True),
    Clip("More_Star_Earned", effects_rewards.more_star_earned),
    Clip("Play_Game", effects_ui.play_game),
    Clip("Badge_Earned", effects_rewards.badge_earned),
    Clip("Hard_Mode_On", effects_ui.hard_mode_on),
    Clip("Hard_Mode_Off", effects_ui.hard_mode_off),
    Clip("Badge_Scroll", effects_ui.badge_scroll, -5.0),
    Clip("Chest_Rotation", effects_rewards.chest_rotation),
    Clip("Left_Right_Button_Appear", effects_ui.side_button_appear, -4.0),
    Clip("Pass_Category_Unlocked", effects_rewards.pass_category_unlocked),
    Clip("General_Button_Click", effects_ui.general_button_click),
)
