kt58_add_test(kt58_curves_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/filter_section_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/plot_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/curve_models_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reference_curves_test.cpp
    LIBS kt58_curves)
