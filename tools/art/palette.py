"""The Quorvix palette.  docs/style.md lists the same names and values."""

# brand
VIOLET = "#7C4DFF"        # Quorvix Violet: brand, secondary buttons, headers
VIOLET_LIGHT = "#A98BFF"
VIOLET_DEEP = "#4E2AB8"
NIGHT = "#24124F"         # Night Indigo: outlines of lettering, dark panels
LILAC = "#E6DEFF"
MIST = "#F5F2FF"          # panel body
PINK = "#FF4FA3"          # Pop Pink: accents, timer end, event
PINK_DEEP = "#C92A7A"
SKY = "#4FC3FF"
SKY_DEEP = "#2287E0"

# actions
TANGERINE = "#FF9A1F"     # primary buttons
TANGERINE_LIGHT = "#FFC05A"
TANGERINE_DEEP = "#D2620A"
MINT = "#34C870"          # correct answer, done cells
MINT_LIGHT = "#7EE6A4"
MINT_DEEP = "#1E8F4C"
CORAL = "#FF5A63"         # wrong answer, close, failed cells
CORAL_LIGHT = "#FF979D"
CORAL_DEEP = "#C42F3B"

# currencies
HONEY = "#FFC933"         # coins, stars
HONEY_LIGHT = "#FFF0A6"
HONEY_DEEP = "#C98A0A"
AMBER = "#E8900C"
AQUA = "#24C6F0"          # gems
AQUA_LIGHT = "#B8F3FF"
AQUA_DEEP = "#1474C8"
STAR = "#FFD83D"

# neutrals
WHITE = "#FFFFFF"
CLOUD = "#F1EDFF"         # answer face bottom
HAZE = "#CFC6F2"          # answer lip
SLATE = "#B3AEC6"         # disabled
SLATE_DEEP = "#8A85A0"
INK = "#2B1D5E"           # dark text
INK_SOFT = "#6B5E9A"      # secondary text
SHADOW = "#1B0C45"        # drop shadow colour (used at 30-40 % opacity)

# countdown bar gradient (left to right)
TIMER_START = "#8A5CFF"
TIMER_END = "#FF5CA8"

# hard mode
EMBER = "#FF4A2E"
EMBER_DEEP = "#8E1424"
CHAR = "#1A0D24"
