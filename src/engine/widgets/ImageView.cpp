/*
 * Keeps a nine-slice face at the widget's size and lets that size follow the picture until it is
 * set otherwise.
 */
#include "engine/widgets/ImageView.h"

#include "engine/graphics/NineSlice.h"

namespace engine {

ImageView::ImageView() : m_face(make<NineSlice>()) {}

Ref<ImageView> ImageView::create(const std::string& picture) {
    Ref<ImageView> view = make<ImageView>();
    view->setPicture(picture);
    return view;
}

void ImageView::setPicture(const std::string& picture) {
    // Compared before `m_pictureSize` changes: a view still at its old picture's size takes the
    // new one's, while any other size stays.
    const bool followsPicture = size() == m_pictureSize;
    m_picture = picture;
    showPicture(picture);
    m_pictureSize = m_face->frame().size;
    if (followsPicture) setSize(m_pictureSize);
}

void ImageView::showPicture(const std::string& picture) {
    m_face->replacePicture(picture);
    markChanged();
}

void ImageView::setInsets(Insets insets) {
    m_face->setInsets(insets);
    markChanged();
}

void ImageView::onResized() {
    m_face->setSize(size());
}

void ImageView::draw(Renderer& renderer, const Affine& world) {
    m_face->draw(renderer, world);
}

}  // namespace engine
