# ei_layer(TARGET): makes TARGET the library of the layer in the current
# source folder. Its headers are reached as "<layer>/<file>.h" through an
# include root of its own that holds only this layer, so a target sees the
# headers of the layers it links and of no others.
function(ei_layer target)
  get_filename_component(layer ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${PROJECT_BINARY_DIR}/layers/${layer})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${layer} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
