# kt58_curves: filter sections, curve models and curve synthesis; Qt-free.
add_library(kt58_curves STATIC
    ${CMAKE_CURRENT_LIST_DIR}/AxisScale.h
    ${CMAKE_CURRENT_LIST_DIR}/CurveModels.cpp ${CMAKE_CURRENT_LIST_DIR}/CurveModels.h
    ${CMAKE_CURRENT_LIST_DIR}/FilterSection.cpp ${CMAKE_CURRENT_LIST_DIR}/FilterSection.h
    ${CMAKE_CURRENT_LIST_DIR}/PeqBandValues.cpp ${CMAKE_CURRENT_LIST_DIR}/PeqBandValues.h
    ${CMAKE_CURRENT_LIST_DIR}/Plot.cpp ${CMAKE_CURRENT_LIST_DIR}/Plot.h
    ${CMAKE_CURRENT_LIST_DIR}/PlotView.h
    ${CMAKE_CURRENT_LIST_DIR}/ResponseGrid.cpp ${CMAKE_CURRENT_LIST_DIR}/ResponseGrid.h)
target_link_libraries(kt58_curves PUBLIC kt58_model kt58_common)
target_include_directories(kt58_curves PUBLIC ${PROJECT_SOURCE_DIR}/src)
set_target_properties(kt58_curves PROPERTIES AUTOMOC OFF)
# The per-point loops are written to run in vector registers: -O2 leaves them scalar, and a
# square root that may set errno cannot be vectorised. Neither flag changes a result; no
# -ffast-math, the values stay those of plain IEEE double arithmetic.
target_compile_options(kt58_curves PRIVATE -fno-math-errno $<$<NOT:$<CONFIG:Debug>>:-O3>)
