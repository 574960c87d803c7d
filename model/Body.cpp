#include "Body.h"

#include <algorithm>

EResNotFound::EResNotFound(const QString& name)
    : std::runtime_error(QStringLiteral("Resource %1 not found").arg(name).toStdString())
{ }

void TBody::LoadPicture(const QString& name)
{
    // Naming the format spares probing every image plugin (and loading them) on the first read.
    QImage picture;
    if (!picture.load(QStringLiteral(":/packages/%1.bmp").arg(name), "BMP"))
        throw EResNotFound(name);
    Picture = std::move(picture);
}

int TBodys::MinRings() const
{
    int result = (*this)[0]->MinRings;
    for (int i = 1; i < Count(); ++i)
        result = std::min(result, (*this)[i]->MinRings);
    return result;
}

int TBodys::MaxRings() const
{
    int result = (*this)[0]->Count();
    for (int i = 1; i < Count(); ++i)
        result = std::max(result, (*this)[i]->Count());
    return result;
}
