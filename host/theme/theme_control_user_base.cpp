/*
 * Fills a control from its own markup source when it is created without content; the built root is
 * set as content first, so that the base call then creates it as a child.
 */
#include "platform/theme/theme_control_user_base.h"

#include "host/theme/element_builder.h"

int CThemeControlUserBase::LoadConfig(IDVRStream* stream) {
    return CThemeControlBase::LoadConfig(stream);
}

int CThemeControlUserBase::CreateElement(IThemeElement* parent) {
    const CString source = GetConfigSource();
    if (!source.IsEmpty() && GetContent() == nullptr) {
        const TRefPtr<IThemeElement> root = element_builder::BuildFile(source.GetString());
        if (!root) {
            return 0;
        }
        SetContent(dynamic_cast<IDVRObject*>(root.Get()));
    }
    return CThemeControlContentBase::CreateElement(parent);
}
