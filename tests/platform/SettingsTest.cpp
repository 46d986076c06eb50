/*
 * Checks that Settings, a static store over an INI file, keeps values by section and key. The
 * fixture points it at a file in a fresh temporary directory before each test and detaches it with
 * an empty path afterwards, so no test sees another's values. Values go in with put, come back
 * from get with an optional default, and go away with remove; detaching and reattaching shows they
 * reach the file as real INI sections.
 */
#include "platform/Settings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        hv::Settings::useFile(iniPath());
    }
    // TearDown runs before dir is destroyed, so the store lets go of the file before its directory
    // is removed.
    void TearDown() override { hv::Settings::useFile(QString()); }

    QString iniPath() const { return dir.filePath(QStringLiteral("settings.ini")); }

    QTemporaryDir dir;
};

TEST_F(SettingsTest, MissingValuesGiveTheDefault)
{
    // Without a third argument a missing key gives an empty string.
    EXPECT_EQ(hv::Settings::get(QStringLiteral("DBLOC"), QStringLiteral("DBPath")), QString());
    EXPECT_EQ(hv::Settings::get(QStringLiteral("SPACE"), QStringLiteral("LEFT"), QStringLiteral("0")),
              QStringLiteral("0"));
}

TEST_F(SettingsTest, ValuesRoundTripThroughTheFile)
{
    // The values include backslashes, a comma, a leading '@', surrounding spaces and an empty
    // string, and the section and key names are Korean.
    const struct {
        QString section;
        QString key;
        QString value;
    } cases[] = {
        {QStringLiteral("양식"), QStringLiteral("거래명세서X"), QStringLiteral("-120")},
        {QStringLiteral("명세서"), QStringLiteral("포커스"), QStringLiteral("1")},
        {QStringLiteral("DBLOC"), QStringLiteral("DBPath"), QStringLiteral("C:\\Data\\한빛 상사\\")},
        {QStringLiteral("BACKUP"), QStringLiteral("PATH1"), QStringLiteral("D:/백업, 2024")},
        {QStringLiteral("UPDATE"), QStringLiteral("CHK"), QStringLiteral("@Y")},
        {QStringLiteral("LABEL"), QStringLiteral("MEMO"), QStringLiteral("  앞뒤 공백  ")},
        {QStringLiteral("LABEL"), QStringLiteral("EMPTY"), QString()},
    };
    for (const auto& c : cases)
        hv::Settings::put(c.section, c.key, c.value);

    // A new store object over the same file reads what was written.
    hv::Settings::useFile(QString());
    hv::Settings::useFile(iniPath());
    for (const auto& c : cases) {
        // The default "default" matches no written value, so a value lost on the way through the
        // file fails here, the empty one included.
        EXPECT_EQ(hv::Settings::get(c.section, c.key, QStringLiteral("default")), c.value)
            << c.section.toStdString() << "/" << c.key.toStdString();
    }
    // The sections are real sections of the file, not flattened keys.
    QSettings raw(iniPath(), QSettings::IniFormat);
    EXPECT_TRUE(raw.childGroups().contains(QStringLiteral("양식")));
}

TEST_F(SettingsTest, WritingAgainReplacesAndRemoveForgets)
{
    hv::Settings::put(QStringLiteral("양식"), QStringLiteral("거래명세서Y"), QStringLiteral("30"));
    // The second put replaces the first; remove later drops only that key and leaves its sibling.
    hv::Settings::put(QStringLiteral("양식"), QStringLiteral("거래명세서Y"), QStringLiteral("45"));
    hv::Settings::put(QStringLiteral("양식"), QStringLiteral("세금계산서Y"), QStringLiteral("10"));
    EXPECT_EQ(hv::Settings::get(QStringLiteral("양식"), QStringLiteral("거래명세서Y")), QStringLiteral("45"));

    hv::Settings::remove(QStringLiteral("양식"), QStringLiteral("거래명세서Y"));
    EXPECT_EQ(hv::Settings::get(QStringLiteral("양식"), QStringLiteral("거래명세서Y"), QStringLiteral("0")),
              QStringLiteral("0"));
    EXPECT_EQ(hv::Settings::get(QStringLiteral("양식"), QStringLiteral("세금계산서Y")), QStringLiteral("10"));
}

}  // namespace
