# `tidy` runs clang-tidy with .clang-tidy's checks over every source of ours, and fails on any finding. It needs no
# build: the tidy preset only configures, so there is no precompiled header of g++'s for clang to trip over.
find_program(RUN_CLANG_TIDY NAMES run-clang-tidy run-clang-tidy-14)
if(RUN_CLANG_TIDY)
    # Four at a time, which leaves the rest of the machine to other work while it runs.
    add_custom_target(tidy
        COMMAND ${RUN_CLANG_TIDY} -p ${PROJECT_BINARY_DIR} -j 4 -quiet "^${PROJECT_SOURCE_DIR}/(src|tools|tests)/"
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        USES_TERMINAL VERBATIM)
endif()
