#pragma once
// The rebuild of the stored views of the main database: drops and creates the
// views the program owns, rebuilds the key and the kind index of the stock
// movements IV, and empties the print scratch table WORK and, when it holds no
// rows, DL by dropping each and creating it again at once (a table that cannot
// be created again is reported, never left missing). Runs on gDBPro statement by
// statement; a failing statement is skipped and reported.
#include "data/Sql.h"

#include <QString>
#include <QStringList>

namespace maintenance {

// Messages of the rebuild window.
inline const QString kViewRebuildQuestion =
    QStringLiteral("논리데이블 자료영역을 변경하시겠습니까?") + QString(20, QLatin1Char(' '));
inline const QString kViewRebuildDone = QStringLiteral("저장이 완료되었습니다.") + QString(23, QLatin1Char(' ')) +
                                        QStringLiteral("\r\n\r\n") + QStringLiteral("프로그램을 다시 시작하세요.") +
                                        QString(19, QLatin1Char(' '));
inline const QString kViewRebuildFailedHead = QStringLiteral("구조변경 중 완료하지 못한 작업이 있습니다.");
inline const QString kViewRebuildFailedTitle = QStringLiteral("구조변경오류");
inline const QString kIvDuplicateRefusal =
    QStringLiteral("재고(IV) 자료에 전표번호, 순번, 하치장이 같은 행이 %1건 있어 기본키를 다시 만들지 않았습니다. "
                   "중복된 자료를 정리한 뒤 다시 실행하세요.");
inline const QString kIvCheckRefusal =
    QStringLiteral("재고(IV) 자료의 중복 여부를 확인할 수 없어 기본키를 다시 만들지 않았습니다.");

// The rebuild's statement list as BUILD_VIEW_BATCH makes it.
struct ViewBatch {
    StatementList statements;  // element 0 empty, the statements from element 1
    QStringList labels;        // element i names the work of statement i (element 0 empty)
    QStringList refusals;      // steps left out of the list, each with its reason
};

// The rebuild's statements, in the order they run. listZeroStock chooses whether the
// stock view IVA lists products and depots whose stock totals 0. The key of IV is rebuilt only
// when IV holds no two rows with the same key; otherwise the step is left out and refused, so
// that no key is lost. DL is dropped and created again only when it exists and holds no rows.
ViewBatch BUILD_VIEW_BATCH(bool listZeroStock);

struct ViewRebuildResult {
    int status = 1;       // 1 every step ran; 0 a statement failed or a step was refused
    QString description;  // the refused steps and failed statements, one a line
    int statements = 0;   // number of statements run
};

// The views the rebuild creates, in the order it creates them.
QStringList RebuiltViewOrder();

// Builds the list and runs it through PUT_DATA_NOTR of gDBPro, then recomputes the kept stock,
// newest voucher lines (data/KeptFigures.h) and customers' monthly balances (data/KeptBalances.h)
// in one transaction.
ViewRebuildResult REBUILD_VIEWS(bool listZeroStock);

}  // namespace maintenance
