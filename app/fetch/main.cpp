// selenar-fetch: makes one HTTP request for the status-area program and reports on standard
// output (platform/web/FetchReport.h), so the long-running process never loads the network stack.
#include <QCoreApplication>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/i18n/Translations.h"
#include "platform/net/NetworkHttp.h"
#include "platform/web/FetchCommand.h"
#include "platform/web/FetchReport.h"

namespace {

// The whole report, or exit status 1 when standard output cannot take it.
int print(const QByteArray& report) {
  const bool written = std::fwrite(report.constData(), 1, static_cast<std::size_t>(report.size()), stdout) ==
                       static_cast<std::size_t>(report.size());
  return written && std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  const auto command = selenar::parseFetchArguments(arguments);
  if (!command) {
    std::fputs(
        "usage: selenar-fetch get URL MAX_BYTES DEADLINE_MS\n"
        "       selenar-fetch download URL DESTINATION MAX_BYTES DEADLINE_MS\n",
        stderr);
    return 2;
  }
  QCoreApplication application(argc, argv);
  // Error texts in the user's language, as the program that started us shows them.
  selenar::loadUserTranslations();
  selenar::NetworkHttp http;
  int status = 1;
  if (command->destination) {
    http.download(command->url, *command->destination, command->limits, [&](selenar::HttpDownload result) {
      status = print(selenar::encodeFetchReport(result));
      QCoreApplication::exit(status);
    });
  } else {
    http.get(command->url, command->limits, [&](selenar::HttpBody result) {
      status = print(selenar::encodeFetchReport(result));
      QCoreApplication::exit(status);
    });
  }
  QCoreApplication::exec();
  return status;
}
