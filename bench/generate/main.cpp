// Fills a new database with a generated shop, for benchmarks and for trying the program on realistic data.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include "ShopGenerator.h"
#include "store/Database.h"
#include "store/DeliveredDatabase.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addHelpOption();
    p.addPositionalArgument(
        u"target"_qs, u"a new SQLite file, or sqlite:/path, or postgresql://... (an empty database)"_qs);
    // These defaults match ShopSize's; there is no suppliers option, so that count stays at
    // ShopSize's 50.
    const QCommandLineOption styles(u"styles"_qs, u"styles"_qs, u"N"_qs, u"2000"_qs);
    const QCommandLineOption documents(u"documents"_qs, u"documents"_qs, u"N"_qs, u"1000"_qs);
    const QCommandLineOption lines(u"lines"_qs, u"stored lines"_qs, u"N"_qs, u"10000"_qs);
    const QCommandLineOption customers(u"customers"_qs, u"customers"_qs, u"N"_qs, u"500"_qs);
    p.addOptions({styles, documents, lines, customers});
    p.process(app);
    // Exactly one target is required; otherwise the help text is shown and the program exits with
    // code 2.
    if (p.positionalArguments().size() != 1) p.showHelp(2);
    QString target = p.positionalArguments().first();
    // A target without a colon is treated as a SQLite file path, so shop.db becomes
    // sqlite:shop.db.
    if (!target.contains(u':')) target = u"sqlite:"_qs + target;

    QTextStream out(stdout);
    try {
        auto db = jinlv::Database::open(target, jinlv::Database::OpenMode::Create);
        jinlv::CreateDeliveredDatabase(*db);
        jinlv::bench::ShopSize size;
        // toInt() gives 0 for text that is not a number; GenerateShop raises zero documents to
        // one.
        size.styles = p.value(styles).toInt();
        size.documents = p.value(documents).toInt();
        size.lines = p.value(lines).toInt();
        size.customers = p.value(customers).toInt();
        const auto shop =
            jinlv::bench::GenerateShop(*db, size, [&](const QString& s) { out << s << Qt::endl; });
        out << u"generated %1 documents with %2 lines in %3 s"_qs.arg(shop.documents)
                   .arg(shop.lines)
                   .arg(shop.seconds)
            << Qt::endl;
    } catch (const jinlv::DbError& e) {
        // Failures in opening the database, creating the schema or generating the shop end the
        // program with code 1 and the error text on stderr.
        QTextStream(stderr) << e.fullText() << Qt::endl;
        return 1;
    }
    return 0;
}
