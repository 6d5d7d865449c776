# The programs look for their assets in <build>/assets. The drawn ones and the font are linked in; sounds are baked there.
set(ASSET_FOLDER ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSET_FOLDER})

file(GLOB folders CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
foreach(folder ${folders} ${PROJECT_SOURCE_DIR}/build/fonts)
  get_filename_component(name ${folder} NAME)
  file(CREATE_LINK ${folder} ${ASSET_FOLDER}/${name} SYMBOLIC)
endforeach()

add_executable(tulvarin-bake-sounds ${PROJECT_SOURCE_DIR}/tools/bake_sounds/main.cpp)
target_link_libraries(tulvarin-bake-sounds PRIVATE content_synthesis Threads::Threads)
add_custom_command(
  OUTPUT ${ASSET_FOLDER}/sounds/.baked
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ASSET_FOLDER}/sounds
  COMMAND tulvarin-bake-sounds ${ASSET_FOLDER}/sounds
  COMMAND ${CMAKE_COMMAND} -E touch ${ASSET_FOLDER}/sounds/.baked
  DEPENDS tulvarin-bake-sounds
  COMMENT "Baking the sounds")
add_custom_target(baked_sounds DEPENDS ${ASSET_FOLDER}/sounds/.baked)
