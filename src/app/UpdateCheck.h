#pragma once
// The start-up's update check. The maker publishes its version table over
// HTTP at the address kept in the settings (section "UPDATE", key "URL"); a GET
// answers with JSON: one row object or an array of row objects
//   {"ver_id": 12, "version": "1.2.0", "notice": "text",
//    "download": "https://host/path/Halvane", "sha256": "<64 hex digits>"}
// of which the row with the highest ver_id counts. Its notice, when not blank,
// is shown; when its version is above the program's and the row names an HTTPS
// download with its SHA-256, the user is asked to update, and accepting starts
// the update downloader Fennet from the program's folder and ends the program.
// Rows of the older form (no download, no checksum) are still read: their
// notice shows, but they offer no update. No address, no answer within the
// timeout or an answer that cannot be read: the start-up goes on without a
// word. The setting "UPDATE"/"CHK" = "Y" skips the whole check.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

// The program's own version, compared with the version table's.
inline const QString kHalvaneVersion = QStringLiteral("0.1.0");

struct VersionRow {
    qint64 verId = 0;
    QString version;
    QString notice;
    QString download;  // "" in rows of the older form
    QString sha256;    // hex, "" in rows of the older form

    // A download that the downloader will take: an HTTPS address and a SHA-256 of 64 hex digits.
    bool offersDownload() const;
};

enum class UpdateOutcome { Continue, Quit };

class UpdateCheck {
public:
    using ProcessStarter = std::function<bool(const QString& program, const QStringList& arguments)>;

    static const QString kNoticeTitle;
    static const QString kQuestionTitle;
    // The question; "%1" is the newer version.
    static const QString kQuestion;
    static constexpr int kDefaultTimeoutMs = 3000;

    // The row with the highest ver_id of an answer; nothing when the answer holds no row.
    static std::optional<VersionRow> parse(const QByteArray& body);

    // GET of the address; the body, or nothing on an error, a status other than 2xx or the timeout.
    static std::optional<QByteArray> fetch(const QUrl& url, int timeoutMs);

    // The downloader and its arguments: the row's download address and SHA-256, the program file
    // it replaces (this program's own) and this process's id, whose end it waits for.
    static QString downloaderPath();
    static QStringList downloaderArguments(const VersionRow& row);

    // Tests replace the program start (QProcess::startDetached by default).
    static void setProcessStarter(ProcessStarter starter);
    static void resetProcessStarter();

    // The whole check. Quit when the downloader was started.
    static UpdateOutcome run(const QString& programVersion = kHalvaneVersion, int timeoutMs = kDefaultTimeoutMs);
};

// The start-up's call.
UpdateOutcome UPDATE_CHECK();
