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

# corlane_generate_tables(ROOT <folder> OUTPUTS <variable> SOURCES <variable>
#                         DECLARATIONS <NAME.table>...)
# Generates the declarations' headers and sources under <folder>/cordata/tables. <variable> of
# OUTPUTS receives every generated file; that of SOURCES the tables' .cpp files, without the
# AllTables list.
function(corlane_generate_tables)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "ROOT;OUTPUTS;SOURCES" "DECLARATIONS")
  set(folder ${arg_ROOT}/cordata/tables)
  set(outputs ${folder}/AllTables.h ${folder}/AllTables.cpp)
  set(sources "")
  foreach(declaration IN LISTS arg_DECLARATIONS)
    get_filename_component(table_name ${declaration} NAME_WE)
    list(APPEND outputs ${folder}/${table_name}.h ${folder}/${table_name}.cpp)
    list(APPEND sources ${folder}/${table_name}.cpp)
  endforeach()
  list(LENGTH arg_DECLARATIONS count)
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND corlane_tablegen --out ${folder} ${arg_DECLARATIONS}
    DEPENDS corlane_tablegen ${arg_DECLARATIONS}
    COMMENT "Generating the record headers of ${count} table declarations"
    VERBATIM)
  set(${arg_OUTPUTS} ${outputs} PARENT_SCOPE)
  set(${arg_SOURCES} ${sources} PARENT_SCOPE)
endfunction()

file(GLOB corlane_table_declarations CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/tables/*.table)
list(SORT corlane_table_declarations)
set(corlane_generated_root ${PROJECT_BINARY_DIR}/generated)
corlane_generate_tables(ROOT ${corlane_generated_root} OUTPUTS corlane_generated_outputs
                        SOURCES corlane_generated_sources DECLARATIONS ${corlane_table_declarations})
target_sources(corlane_cordata PRIVATE ${corlane_generated_outputs})
target_include_directories(corlane_cordata PUBLIC ${corlane_generated_root})
