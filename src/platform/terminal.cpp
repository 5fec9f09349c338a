// terminal backend
