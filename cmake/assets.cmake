# The programs look for their assets in <build>/assets. The drawn ones and the font are linked in; sounds are baked there.
set(ASSET_FOLDER ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSET_FOLDER})

file(GLOB folders CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
foreach(folder ${folders} ${PROJECT_SOURCE_DIR}/build/fonts)
  get_filename_component(name ${folder} NAME)
  file(CREATE_LINK ${folder} ${ASSET_FOLDER}/${name} SYMBOLIC)
endforeach()
