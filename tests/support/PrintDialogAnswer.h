#pragma once
// Answers the print dialogs shown through hv::MessageService::execDialog with a PDF file, so
// that a print runs unattended and leaves a file to look at. Other dialogs are cancelled.
#include <QString>

void answerPrintDialogsWithFile(const QString& pdfFile);
