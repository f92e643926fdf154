-- Subcategories with their category's icon.
CREATE VIEW subcategory_view AS
SELECT
  s.id AS subcategory_id, s.title AS subcategory_title, s.created_at AS subcategory_created_at,
  s.user_id, s.wallet_id, s.category_id, c.icon_image_url AS category_icon, c.title AS category_title
FROM subcategory s
LEFT JOIN category c ON c.id = s.category_id;
