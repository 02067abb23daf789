// Build-time tool: renders the program's SVG icon into PNG files for the hicolor icon theme.
// render-icon SVG NAME FOLDER SIZE… writes FOLDER/<SIZE>x<SIZE>/apps/NAME.png for every size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char** argv) {
    // Set before QGuiApplication is constructed, so the tool runs where there is no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    QTextStream err(stderr);
    // At least one size must follow SVG, NAME and FOLDER; usage errors exit with 2, and read or
    // write failures exit with 1.
    if (args.size() < 4) {
        err << "render-icon SVG NAME FOLDER SIZE..." << Qt::endl;
        return 2;
    }
    QSvgRenderer svg(args[0]);
    if (!svg.isValid()) {
        err << "cannot read " << args[0] << Qt::endl;
        return 1;
    }
    const QString& name = args[1];
    for (const QString& sizeText : args.mid(3)) {
        const int size = sizeText.toInt();
        if (size <= 0) {
            err << "not a size: " << sizeText << Qt::endl;
            return 2;
        }
        // Each size is rendered again from the vector source onto a transparent square; render()
        // scales the SVG to fill the whole image.
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        // The painter is ended before the image is saved, so the saved image is complete.
        painter.end();
        // The size fills %2 in both places, so 48 gives FOLDER/48x48/apps.
        const QString folder = u"%1/%2x%2/apps"_qs.arg(args[2]).arg(size);
        const QString file = folder + u'/' + name + u".png"_qs;
        // The first size that cannot be written stops the run, and files already written for
        // earlier sizes remain.
        if (!QDir().mkpath(folder) || !image.save(file, "PNG")) {
            err << "cannot write " << file << Qt::endl;
            return 1;
        }
    }
    return 0;
}
