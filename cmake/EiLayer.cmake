# ei_layer(TARGET): makes TARGET the library of the layer in the current
# source folder. Its headers are reached as "<layer>/<file>.h", where <layer>
# is the folder under src/ ("design", or "ui/forms" for a room of the
# windows), through an include root of its own that holds only this layer, so
# a target sees the headers of the layers it links and of no others.
function(ei_layer target)
  file(RELATIVE_PATH layer ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" root_name ${layer})
  set(root ${PROJECT_BINARY_DIR}/layers/${root_name})
  get_filename_component(parent ${root}/${layer} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${layer} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
