# Module folders in dependency order; a folder without a CMakeLists.txt is skipped.
set(TRANSPORTER_MODULE_DIRS
  platform/math platform/core platform/prefs platform/input platform/ui platform/audio
  platform/anim platform/physics platform/net platform/media platform/services platform/packages
  platform/render
  game/common game/flow game/transport game/hazards game/aircraft game/wheels
  ads/config ads/mediation ads/promo ads/consent ads/boot
  diagnostics)
foreach(dir ${TRANSPORTER_MODULE_DIRS})
  if(EXISTS ${PROJECT_SOURCE_DIR}/src/${dir}/CMakeLists.txt)
    add_subdirectory(src/${dir})
  endif()
endforeach()
