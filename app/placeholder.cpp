// placeholder so the app library has a translation unit
