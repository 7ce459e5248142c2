# The table declarations (cordata/tables/NAME.table) become generated record headers and
# metadata: corlane_tablegen, a small host program built first, writes NAME.h and NAME.cpp for
# each table and AllTables.h/.cpp into ${PROJECT_BINARY_DIR}/generated/cordata/tables; the .cpp
# files join corlane_cordata. Code includes "cordata/tables/NAME.h".

set(corlane_tablegen_dir ${CMAKE_CURRENT_LIST_DIR})
add_executable(corlane_tablegen
  ${corlane_tablegen_dir}/tablegen.cpp
  ${corlane_tablegen_dir}/CodeWriter.cpp
  ${corlane_tablegen_dir}/DeclarationChecker.cpp
  ${corlane_tablegen_dir}/DeclarationParser.cpp
  ${corlane_tablegen_dir}/Diagnostics.cpp
  ${corlane_tablegen_dir}/Identifiers.cpp
  ${corlane_tablegen_dir}/TableModel.cpp)
target_include_directories(corlane_tablegen PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(corlane_tablegen PRIVATE corlane_warnings)
# A fixed place, so that the generator tests can run it on their fixtures.
set_target_properties(corlane_tablegen PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/cordata/gen)

file(GLOB corlane_table_declarations CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/tables/*.table)
list(SORT corlane_table_declarations)

set(corlane_generated_root ${PROJECT_BINARY_DIR}/generated)
set(corlane_generated_tables ${corlane_generated_root}/cordata/tables)
set(corlane_generated_outputs
  ${corlane_generated_tables}/AllTables.h ${corlane_generated_tables}/AllTables.cpp)
set(corlane_generated_sources ${corlane_generated_tables}/AllTables.cpp)
foreach(declaration IN LISTS corlane_table_declarations)
  get_filename_component(table_name ${declaration} NAME_WE)
  list(APPEND corlane_generated_outputs
    ${corlane_generated_tables}/${table_name}.h ${corlane_generated_tables}/${table_name}.cpp)
  list(APPEND corlane_generated_sources ${corlane_generated_tables}/${table_name}.cpp)
endforeach()

list(LENGTH corlane_table_declarations corlane_table_count)
add_custom_command(
  OUTPUT ${corlane_generated_outputs}
  COMMAND corlane_tablegen --out ${corlane_generated_tables} ${corlane_table_declarations}
  DEPENDS corlane_tablegen ${corlane_table_declarations}
  COMMENT "Generating the record headers of ${corlane_table_count} table declarations"
  VERBATIM)

target_sources(corlane_cordata PRIVATE ${corlane_generated_outputs})
target_include_directories(corlane_cordata PUBLIC ${corlane_generated_root})
