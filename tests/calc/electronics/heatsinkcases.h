#pragma once
// Heat-sink cases run both by the calculator's table test and by the live page
// test, so that the two read the same hand-worked figures. A test calls
// heatSinkCases() in its data function and then adds the rows only it needs.
//
// Ts = Ta + Rsa' P, Tj = Ta + (Rjc + Rcs + Rsa') P with Ta = 25 °C throughout;
// Rsa' is Rsa times the fan's factor when the fan runs.

#include <QtTest>

inline void heatSinkCases()
{
    QTest::addColumn<int>("power");
    QTest::addColumn<double>("rjc");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<double>("rsa");
    QTest::addColumn<bool>("fan");
    QTest::addColumn<int>("flow");
    QTest::addColumn<double>("maxJunction");
    QTest::addColumn<QString>("sink");
    QTest::addColumn<QString>("junction");
    QTest::addColumn<QString>("picture");
    // 25 + 2.5*10 = 50, 25 + (1.52 + 2.5)*10 = 65.2
    QTest::newRow("no mounting") << 10 << 1.52 << 0 << 2.5 << false << 30 << 150.0
                                 << "50.0 °C" << "65.2 °C" << "hsnf.png";
    // TO-220 dry 1.2: 25 + (1.52 + 1.2 + 2.5)*10 = 77.2
    QTest::newRow("TO-220 dry") << 10 << 1.52 << 13 << 2.5 << false << 30 << 150.0
                                << "50.0 °C" << "77.2 °C" << "hsnf.png";
    // fan at 100 m3/h: 2.0*0.47 = 0.94; 25 + 9.4 = 34.4; 25 + (1.52 + 0.94)*10 = 49.6
    QTest::newRow("fan 100") << 10 << 1.52 << 0 << 2.0 << true << 100 << 150.0
                             << "34.4 °C" << "49.6 °C" << "hswf.png";
    // 25 + 1.5*50 = 100; 25 + 2.5*50 = 150 = Tjmax: at the limit counts as too hot
    QTest::newRow("exactly at the limit") << 50 << 1.0 << 0 << 1.5 << false << 30 << 150.0
                                          << "100.0 °C" << "150.0 °C" << "hsnfHot.png";
}
