# Every setting of the game. Change one with, for example,
#   cmake --preset default -DLOCKMERE_RATE_PAGE=https://...

# Declares a setting, and quoted_<name> as its value in the form of a C++ string.
macro(lockmere_setting name default description)
  set(${name} "${default}" CACHE STRING "${description}")
  set(quoted_${name} "R\"setting(${${name}})setting\"")
endmacro()

lockmere_setting(LOCKMERE_AD_BANNER_UNIT "" "Ad unit of the banner; empty for none")
lockmere_setting(LOCKMERE_AD_INTERSTITIAL_UNIT "" "Ad unit of the interstitials; empty for none")
lockmere_setting(LOCKMERE_AD_VIDEO_UNIT "" "Ad unit of the videos; empty for none")

lockmere_setting(LOCKMERE_RATE_PAGE "https://example.org/lockmere/rate" "This game's rate page")
lockmere_setting(LOCKMERE_MAKER_PAGE "https://example.org/maker" "The maker's store page")

foreach(game RANGE 1 17)
  lockmere_setting(LOCKMERE_OTHER_GAME_${game} "https://example.org/maker/game${game}"
                   "Store page of entry ${game} in the list of more games")
  string(APPEND quoted_other_games "${quoted_LOCKMERE_OTHER_GAME_${game}}, ")
endforeach()

foreach(stage RANGE 1 5)
  lockmere_setting(LOCKMERE_WALKTHROUGH_${stage} ""
                   "Walkthrough of stage ${stage}; empty for the installed page of solutions")
  string(APPEND quoted_walkthroughs "${quoted_LOCKMERE_WALKTHROUGH_${stage}}, ")
endforeach()

lockmere_setting(LOCKMERE_LEVEL_SERVER ""
                 "Base address of the modules of stage 5; empty for the installed folder")
if(NOT LOCKMERE_LEVEL_SERVER MATCHES "^((https|file)://.*[^/])?$")
  message(FATAL_ERROR "LOCKMERE_LEVEL_SERVER must be an https: or file: address without a final /")
endif()

lockmere_setting(LOCKMERE_SCREENSHOTS "https://example.org/lockmere/docs"
                 "Address of the pictures of docs/, for the screenshots in a software centre")
if(NOT LOCKMERE_SCREENSHOTS MATCHES "^https?://.*[^/]$")
  message(FATAL_ERROR "LOCKMERE_SCREENSHOTS must be an https: or http: address without a final /")
endif()

configure_file(src/game/build_settings.h.in generated/game/build_settings.h @ONLY)
