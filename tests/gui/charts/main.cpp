/*
 * Entry point of the chart tests' executable: hands argc and argv to vh::test::runQtTests and
 * returns its result.
 */
#include "tests/gui/support/qt_test_registry.h"

int main(int argc, char** argv) { return vh::test::runQtTests(argc, argv); }
