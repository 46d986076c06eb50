/*
 * Tests the label-printer output: barcodeLabelCommands builds one label's command text in CP949,
 * PRINT_BARCODE_LABELS writes one label per grid line whose number in column 13 starts with the
 * session's lot prefix, and labelPrinterPath turns a port name into a device path. Each test uses
 * a settings file in its own temporary folder and the same four-line grid. TearDown puts the
 * settings file and lot prefix back, since both are session-wide and later tests read them.
 */
#include "common/BarcodeLabels.h"

#include "platform/CodePage.h"
#include "platform/Grid.h"
#include "platform/Settings.h"
#include "support/TestSession.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class BarcodeLabelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Points the settings store at a file in the temporary folder, so a LABELPORT put by a
        // test is held only there.
        hv::Settings::useFile(dir.filePath(QStringLiteral("settings.ini")));
        session->gLotPrefix = QStringLiteral("QM");
        grid.setCols(14);
        grid.setRows(1);
        // Of the four lines only the first and the last start with "QM"; "XX0001" and the empty
        // number give no label, as the two-label expectations below show.
        addLine(QStringLiteral("볼펜"), QStringLiteral("QM2401010001"));
        addLine(QStringLiteral("연필"), QStringLiteral("XX0001"));
        addLine(QStringLiteral("공책"), QString());
        // The spaces around this number are trimmed before printing, and the name's double quotes
        // must survive into the TEXT command.
        addLine(QStringLiteral("지우개 \"대\""), QStringLiteral(" QM2401010002 "));
    }
    void TearDown() override
    {
        hv::Settings::useFile(QString());
        session->gLotPrefix = savedPrefix;
    }

    void addLine(const QString& name, const QString& number)
    {
        std::vector<QString> cells(14);
        cells[1] = QStringLiteral("-P001");
        cells[2] = name;
        cells[13] = number;
        grid.addRow(cells);
    }

    QByteArray written(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Initialised when the fixture is built, before SetUp overwrites the prefix, so TearDown can
    // restore the value the session had.
    QString savedPrefix = session->gLotPrefix;
    QTemporaryDir dir;
    hv::Grid grid;
};

TEST_F(BarcodeLabelsTest, CommandsOfOneLabel)
{
    // The name's double quotes become single quotes, because the TEXT command delimits its string
    // with double quotes.
    const QByteArray expected = hv::CodePage::toCp949(QStringLiteral(
        "SIZE 50 mm,30 mm\r\nGAP 2 mm,0 mm\r\nCLS\r\nBARCODE 40,20,\"128\",100,1,0,2,2,\"QM01\"\r\n"
        "TEXT 40,170,\"K\",0,1,1,\"볼펜 'A'\"\r\nPRINT 1\r\n"));
    EXPECT_EQ(barcodeLabelCommands(QStringLiteral("QM01"), QStringLiteral("볼펜 \"A\"")), expected);
}

TEST_F(BarcodeLabelsTest, OneLabelPerLineWithTheLotPrefixToTheSettingsPort)
{
    const QString port = dir.filePath(QStringLiteral("labels.prn"));
    hv::Settings::put(QStringLiteral("PRINT"), QStringLiteral("LABELPORT"), port);
    // The LABELPORT setting wins over the "LPT1:" argument, so the labels land in the file and can
    // be read back.
    ASSERT_TRUE(PRINT_BARCODE_LABELS(QStringLiteral("LPT1:"), grid));
    const QByteArray expected = barcodeLabelCommands(QStringLiteral("QM2401010001"), QStringLiteral("볼펜")) +
                                barcodeLabelCommands(QStringLiteral("QM2401010002"), QStringLiteral("지우개 \"대\""));
    EXPECT_EQ(written(port), expected);
    EXPECT_TRUE(expected.contains(hv::CodePage::toCp949(QStringLiteral("지우개"))));
    EXPECT_EQ(expected.count("PRINT 1\r\n"), 2);
}

TEST_F(BarcodeLabelsTest, PortArgumentWhenNoSettingAndNothingWhenNoLabel)
{
    const QString port = dir.filePath(QStringLiteral("arg.prn"));
    // With no LABELPORT setting, the argument itself is the output path.
    ASSERT_TRUE(PRINT_BARCODE_LABELS(port, grid));
    EXPECT_EQ(written(port).count("PRINT 1"), 2);

    session->gLotPrefix = QStringLiteral("ZZ");
    const QString none = dir.filePath(QStringLiteral("none.prn"));
    // Prefix "ZZ" matches no line: the call still succeeds but opens no file at all.
    EXPECT_TRUE(PRINT_BARCODE_LABELS(none, grid));
    EXPECT_FALSE(QFile::exists(none)) << "no label, no output";

    session->gLotPrefix = QStringLiteral("QM");
    // A path in a folder that does not exist cannot be opened, and the call reports false.
    EXPECT_FALSE(PRINT_BARCODE_LABELS(dir.filePath(QStringLiteral("no/such/folder/x.prn")), grid));
}

TEST_F(BarcodeLabelsTest, PortNames)
{
    // "LPT1" in either case, with or without the colon, maps to /dev/usb/lp0 when that exists,
    // else /dev/lp0; any other name is only trimmed.
    const QString first = QFile::exists(QStringLiteral("/dev/usb/lp0")) ? QStringLiteral("/dev/usb/lp0")
                                                                          : QStringLiteral("/dev/lp0");
    EXPECT_EQ(labelPrinterPath(QStringLiteral("LPT1:")), first);
    EXPECT_EQ(labelPrinterPath(QStringLiteral("lpt1")), first);
    EXPECT_EQ(labelPrinterPath(QStringLiteral(" /tmp/x.prn ")), QStringLiteral("/tmp/x.prn"));
}

}  // namespace
