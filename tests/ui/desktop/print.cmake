# Printing: the listing, the window image and the documents, to a PDF file through Qt's own
# PDF output, and through a private CUPS scheduler with a cups-pdf queue.
find_package(Cups REQUIRED)

add_executable(print_tests ${CMAKE_CURRENT_LIST_DIR}/print_tests.cpp)
set_target_properties(print_tests PROPERTIES AUTOMOC ON)
target_link_libraries(print_tests PRIVATE eiui Qt6::Widgets Qt6::PrintSupport Qt6::Test Cups::Cups)

# The scheduler's files live under /tmp: the filters run as the user lp and
# must reach the spool, and a socket path has to stay short.
string(MD5 build_key "${CMAKE_CURRENT_BINARY_DIR}")
string(SUBSTRING "${build_key}" 0 10 build_key)
set(cupsd_dir /tmp/ei-print-${build_key})
set(no_cupsd_socket /tmp/ei-print-${build_key}-none/cups.sock)
set(cupsd_script ${CMAKE_CURRENT_LIST_DIR}/private-cupsd.sh)

# Every test sees only its own scheduler (or none), never the machine's.
set(print_env QT_QPA_PLATFORM=offscreen EI_CUPS_DIR=${cupsd_dir})
set(no_default_printer "PRINTER=unset:;LPDEST=unset:")

add_test(NAME print_pdf_output
         COMMAND print_tests listingToPdf windowImageToPdf unwritableFileFails)
set_tests_properties(print_pdf_output PROPERTIES
  LABELS print
  ENVIRONMENT "${print_env};CUPS_SERVER=${no_cupsd_socket}"
  ENVIRONMENT_MODIFICATION "${no_default_printer}")

add_test(NAME print_no_printer COMMAND print_tests noPrinter)
set_tests_properties(print_no_printer PROPERTIES
  LABELS print
  ENVIRONMENT "${print_env};CUPS_SERVER=${no_cupsd_socket}"
  ENVIRONMENT_MODIFICATION "${no_default_printer}")

add_test(NAME print_cupsd_start COMMAND ${cupsd_script} start ${cupsd_dir})
set_tests_properties(print_cupsd_start PROPERTIES LABELS print FIXTURES_SETUP print_cupsd)
add_test(NAME print_cupsd_stop COMMAND ${cupsd_script} stop ${cupsd_dir})
set_tests_properties(print_cupsd_stop PROPERTIES LABELS print FIXTURES_CLEANUP print_cupsd)

add_test(NAME print_cups_queue COMMAND print_tests cupsDefaultPrinter cupsStoppedQueue cupsDocuments)
set_tests_properties(print_cups_queue PROPERTIES
  LABELS print
  FIXTURES_REQUIRED print_cupsd
  ENVIRONMENT "${print_env};CUPS_SERVER=${cupsd_dir}/cups.sock"
  ENVIRONMENT_MODIFICATION "${no_default_printer}")
