# Precompiled headers for the test programs: the Qt, standard and test headers that nearly every
# test file includes are compiled once and reused by every test program, instead of being parsed
# again for each test file. Only the tests use them: for the program's libraries, loading a
# precompiled header of this size cost about what it saved (measured on the sanitizer build).
#
#   hv_test_pch_host()        makes the host (call before the first test program)
#   hv_use_test_pch(<target>) reuses the host's headers
#
# The host is a tiny library that links what a test program links, so its headers are compiled
# with the same options as the files that reuse them. HV_PCH=OFF builds without them.

set(HV_TEST_PCH_HEADERS
  <QString> <QStringList> <QVariant> <QVariantList> <QByteArray> <QList> <QHash> <QMap> <QSet>
  <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QTemporaryDir> <QRegularExpression>
  <QCoreApplication> <QObject> <QPointer> <QColor> <QFont>
  <QWidget> <QApplication> <QLabel> <QLineEdit> <QPushButton> <QComboBox> <QCheckBox>
  <QRadioButton> <QDateEdit> <QDialog> <QFrame> <QTabWidget> <QHBoxLayout> <QVBoxLayout>
  <QGridLayout> <QKeyEvent> <QMouseEvent> <QEvent> <QTimer> <QPainter>
  <algorithm> <array> <cmath> <functional> <initializer_list> <map> <memory> <optional> <utility>
  <vector>
  <gtest/gtest.h>)

function(hv_test_pch_host)
  if(NOT HV_PCH)
    return()
  endif()
  set(src ${CMAKE_BINARY_DIR}/hv_test_pch.cpp)
  if(NOT EXISTS ${src})
    file(WRITE ${src} "// Compiles the precompiled headers that the test programs reuse.\n")
  endif()
  add_library(hv_test_pch STATIC ${src})
  target_link_libraries(hv_test_pch PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets GTest::gtest)
  target_precompile_headers(hv_test_pch PRIVATE ${HV_TEST_PCH_HEADERS})
  target_compile_options(hv_test_pch PRIVATE -fpch-preprocess)
endfunction()

function(hv_use_test_pch target)
  if(HV_PCH)
    target_precompile_headers(${target} REUSE_FROM hv_test_pch)
    # Lets ccache see which precompiled header a file was compiled with.
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
endfunction()
