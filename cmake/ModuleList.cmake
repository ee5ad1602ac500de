# Module folders in dependency order. Each holds a CMakeLists.txt that declares its library with
# transporter_module(); a listed folder that does not exist, or a module folder left off the
# list, stops the configuration.
set(TRANSPORTER_MODULE_DIRS
  platform/math platform/core platform/prefs platform/input platform/ui platform/audio
  platform/anim platform/physics platform/net platform/media platform/services platform/packages
  platform/render platform/xml
  game/common game/flow game/transport game/hazards game/aircraft game/wheels
  ads/config ads/mediation ads/promo ads/consent ads/boot
  diagnostics)
foreach(dir ${TRANSPORTER_MODULE_DIRS})
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/src/${dir}/CMakeLists.txt)
    message(FATAL_ERROR "cmake/ModuleList.cmake lists the module folder src/${dir}, which has no CMakeLists.txt")
  endif()
endforeach()
file(GLOB module_lists RELATIVE ${PROJECT_SOURCE_DIR}/src
     ${PROJECT_SOURCE_DIR}/src/platform/*/CMakeLists.txt ${PROJECT_SOURCE_DIR}/src/game/*/CMakeLists.txt
     ${PROJECT_SOURCE_DIR}/src/ads/*/CMakeLists.txt ${PROJECT_SOURCE_DIR}/src/diagnostics/CMakeLists.txt)
foreach(list ${module_lists})
  get_filename_component(dir ${list} DIRECTORY)
  if(NOT dir IN_LIST TRANSPORTER_MODULE_DIRS)
    message(FATAL_ERROR "src/${dir} is a module folder that cmake/ModuleList.cmake does not list")
  endif()
endforeach()
foreach(dir ${TRANSPORTER_MODULE_DIRS})
  add_subdirectory(src/${dir})
endforeach()
