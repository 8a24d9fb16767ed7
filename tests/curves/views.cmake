kt58_add_test(kt58_curve_views_tests
    SOURCES
        views/ViewTestSupport.h
        views/ChannelScene.h
        views/plot_text_test.cpp
        views/plot_list_test.cpp
        views/plot_view_test.cpp
        views/plot_overlay_test.cpp
        views/plot_mouse_test.cpp
        views/level_meter_test.cpp
        views/channel_plot_screenshot_test.cpp
    LIBS kt58_curve_views kt58_curves Qt6::Widgets Qt6::Test)
target_compile_definitions(kt58_curve_views_tests PRIVATE KT58_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}")

# Once more for a user whose locale writes "1,5": readouts and labels must not follow it.
add_test(NAME kt58_curve_views_tests.comma_decimal_locale COMMAND kt58_curve_views_tests)
set_tests_properties(kt58_curve_views_tests.comma_decimal_locale PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=de_DE.UTF-8")
